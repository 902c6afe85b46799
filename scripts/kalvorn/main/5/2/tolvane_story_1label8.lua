local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('家主殿。……巻き込むつもりは、ありません\nでした。');","KWA();","NAM('タムリゼル');","MES('ですが、揺らぎが起きるのは、決まってあな\nたのそばです。');","KWA();","EEN('label9');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
