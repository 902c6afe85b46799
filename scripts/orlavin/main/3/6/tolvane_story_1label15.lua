local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s049_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。ただのドアなのに、子どもみたいです\nね。');","KWA();","NAM('オルラヴィン');","MES('ひどいなあ。大人だって、怖いものは怖いん\nだよ。');","KWA();","NAM('オルラヴィン');","MES('だから、もう少しだけこのままでいさせて。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは笑いながらも、指に込め\nた力を緩めようとしない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……手、つないだままなんだけど)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
