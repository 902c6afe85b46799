local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f20_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕たちの世は、明日の命も知れない戦乱の世\nだった。だから今を楽しみたいんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そう……だったんですね。');","KWA();","NAM('オルラヴィン');","MES('城では、こんなふうにのんびり話すことさえ\n難しかったからね。');","KWA();","EEN('label2');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
