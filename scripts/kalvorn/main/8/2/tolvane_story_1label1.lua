local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct03.jpg","chara/qk_02ac_up.png","chara/qk_02_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('カルヴォルン、見えたぜ！\u3000あの塔だろ！');","KWA();","NAM('セスマイア');","MES('しっかし、すげえ雨だな。馬の目に雨が入っ\nちまう。');","KWA();","EEN('label2');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()
