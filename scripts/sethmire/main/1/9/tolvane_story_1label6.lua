local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('この書物にも同じ数え方の日付が刷られてい\nます。しかも、出たのはつい先日。');","KWA();","NAM('タムリゼル');","MES('家主殿の言葉は正しい。ここは我らの時代か\nら遠く隔たった世です。');","KWA();","EEN('label7');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()
