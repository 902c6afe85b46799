local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……ありがとうございました。あなたのおか\nげで、私は選ぶことができた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私、何もしていません。');","KWA();","EEN('NULL');"] ]]
function story_1100080014()
	setupResource(a)
	startScript(b)
end
story_1100080014()
