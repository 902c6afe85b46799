local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……$FIRSTNAME？\u3000戻ってきたのか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お待たせしました、セスマイアさん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('一人にしてって言われたのに、来ちゃって、\nごめんなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('これ、よかったら飲んでください。');","KWA();","NAM('$OWNER');","NAR('自動販売機で買ってきたばかりの冷たいサイ\nダーを、セスマイアさんの手に握らせる。');","KWA();","EEN('label3');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
