local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s038_t1.jpg","chara/qk_04bc_up.png","chara/qk_04_f9c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('異国の言葉です。書物で見たことはあります\nが、なぜ急に……。');","KWA();","EEN('label10');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
