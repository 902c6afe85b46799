local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s135_t1.jpg","chara/qk_02e_sup.png","chara/qk_02_f1_sup.png"],"sounds":["sound/qk_02_01_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('なあ、$FIRSTNAMEちゃん。ひとつだけ、ちゃん\nと言わせてくれ。');","KWA();","STO('0');","EEN('label12');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
