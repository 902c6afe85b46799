local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('驚いてたけど、声は嬉しそうだったよ。あと\nは、みんなを待つだけだ。');","KWA();","NAM('セスマイア');","MES('ほら、座ろうぜ。ここが俺たちの特等席だ。');","KWA();","EEN('label13');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
