local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……高いな。天守より、ずっと高い。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('怖いですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あ……聞き方を間違えたかも)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人が、怖いなんて言うはずないのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、窓の外を見る横顔は、少しだけ寂し\nそう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……お城から見た景色と、似ていますか？');","KWA();","EEN('label6');"] ]]
function story_1100040028()
	setupResource(a)
	startScript(b)
end
story_1100040028()
