local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ほら、タムリゼルも飲めって。お前の分の杯\nも、ちゃんと取ってあるんだぜ。');","KWA();","NAM('セスマイア');","MES('今夜は朝まで飲むんだ。な、$FIRSTNAMEちゃん\nもこっち来いよ。');","KWA();","EEN('label2');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
