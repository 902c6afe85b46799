local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……静かだ。書を読むなら、ここに限る。');","KWA();","NAM('$OWNER');","NAR('主は木陰に腰を下ろし、膝の上で古い書物を\n開いていた。');","KWA();","NAM('$OWNER');","NAR('わしはその隣で、秋の草を食む。');","KWA();","EEN('label4');"] ]]
function story_3300300010004()
	setupResource(a)
	startScript(b)
end
story_3300300010004()
