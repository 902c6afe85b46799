local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_03aa_up.png","chara/qk_03_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('……風の音か。戸が鳴ったから、セスマイア\nかと思ったよ。');","KWA();","EEN('label5');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()
