local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('この菓子は、大切にいただきます。');","KWA();","NAM('$OWNER');","NAR('そう言って、タムリゼルさんは箱のふたを閉\nじた。');","KWA();","NAM('タムリゼル');","MES('一度に食べてしまうのは、惜しいので。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。溶けないうちに食べてくださいね。');","KWA();","NAM('タムリゼル');","MES('では、毎日一粒ずつ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(一粒ずつって、いったい何日かかるんだろ\nう)');","KWA();","NAM('$OWNER');","NAR('日数を指折り数えかけて、私はこらえきれず\nに笑った。');","KWA();","EEN('label7');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
