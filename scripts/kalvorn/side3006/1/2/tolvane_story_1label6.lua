local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あの者が殿のほかの誰かに仕えるなど、想像\nもつきません。');","KWA();","NAM('タムリゼル');","MES('家主殿、明日はどうかお気をつけて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お、お気をつけてって……。');","KWA();","EEN('label7');"] ]]
function story_3300600010002()
	setupResource(a)
	startScript(b)
end
story_3300600010002()
