local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('昨日のことだけど。');","KWA();","NAM('ゼンブロート');","MES('……破いたゲラのこと、悪かったわ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……。');","KWA();","NAM('ゼンブロート');","MES('榊くんから、全部聞いた。見出しのことも、\nあなたの家にいる人たちのことも。');","KWA();","NAM('ゼンブロート');","MES('正直に言うと、まだ半分も信じていないけれ\nど。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ですよね。');","KWA();","EEN('label8');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
