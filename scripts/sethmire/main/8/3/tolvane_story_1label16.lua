local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s012_t5.jpg","chara/qk_04ac_up.png","chara/qk_04_f20a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('甘いことを。セスマイアの刀がなければ、城\nは守れません。');","KWA();","NAM('タムリゼル');","MES('……ですが、心を置いてきた者を連れていっ\nても、役には立たぬでしょう。');","KWA();","EEN('label17');"] ]]
function story_1100080003()
	setupResource(a)
	startScript(b)
end
story_1100080003()
