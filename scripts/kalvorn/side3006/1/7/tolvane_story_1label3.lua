local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g18_s012_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('黙れ。');","KWA();","NAM('$OWNER');","NAR('静かな、けれど腹の底まで響くような声だっ\nた。');","KWA();","NAM('カルヴォルン');","MES('己の非を認められぬ者は、戦場では真っ先に\n死ぬ。');","KWA();","EEN('label4');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
