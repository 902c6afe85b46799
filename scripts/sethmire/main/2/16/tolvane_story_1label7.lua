local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f5_up.png"],"sounds":["sound/qk_02_02_04.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('君があの家で笑って暮らせるように、どんな\n影からも俺が守る。この名にかけて誓うよ、\n$FIRSTNAMEちゃん。');","KWA();","STO('0');","EEN('label8');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
