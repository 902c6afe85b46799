local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_d_woman3_lg_r.png","chara/qk_d_man6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('実業家');","MES('なんだ、芝居か。本物かと思ったよ。');","KWA();","NAM('アイドル');","MES('すごーい！\u3000あの人、どこの劇団の役者さん\nなんですか？');","KWA();","NAM('$OWNER');","NAR('張りつめていた空気が、ふっとゆるんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさん、とっさにお芝居ってこと\nにしたんだ)');","KWA();","EEN('label9');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
