local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('厳しいのではない。本当のことを申しておる\nだけだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、私の言葉って言われても……何を書け\nばいいのか、わからないんです。');","KWA();","NAM('カルヴォルン');","MES('わからぬなら、見つかるまで考えよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('明後日の朝までに、ですか……？');","KWA();","EEN('label9');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
