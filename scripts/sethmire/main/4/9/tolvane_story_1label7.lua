local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('ばたん、と叩きつけるように扉が閉まった。');","KWA();","NAM('$OWNER');","NAR('一人残された会議室で、私はしばらく動けな\nかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうして……。どうして、そこまで言われ\nなきゃいけないの)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんと話したことが、そんなにいけない\nことなの？)');","KWA();","NAM('$OWNER');","NAR('握りしめた手の甲に、ぽたりと涙が落ちた。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
