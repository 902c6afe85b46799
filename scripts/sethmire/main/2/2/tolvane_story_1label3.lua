local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('きゃあっ！？\u3000お、下ろしてください！');","KWA();","NAM('$OWNER');","NAR('ひょいと肩に担ぎ上げられて、私は寝間着の\nまま部屋から連れ出された。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
