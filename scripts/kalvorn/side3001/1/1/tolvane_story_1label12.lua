local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('え……えっ？\u3000どうして、私の部屋に……！');","KWA();","NAM('$OWNER');","NAR('跳ね起きかけた$FIRSTNAMEの口を、俺は慌てて\n手で塞いだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('んむっ……！');","KWA();","NAM('$OWNER');","NAR('この有様を誰かに見られでもしたら、言い訳\nのしようもない。');","KWA();","EEN('label13');"] ]]
function story_3300100010001()
	setupResource(a)
	startScript(b)
end
story_3300100010001()
