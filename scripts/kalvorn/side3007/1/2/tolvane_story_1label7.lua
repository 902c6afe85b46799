local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('同じことを二度言わせるな。呼んでも起きぬ\nゆえ、様子を見に来たのだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('様子を見に来ただけの人が、枕元に座り込み\nますか？');","KWA();","NAM('カルヴォルン');","MES('座っていたほうが、寝顔がよく見える。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(やっぱり見てたんだ……！)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_3300700010002()
	setupResource(a)
	startScript(b)
end
story_3300700010002()
