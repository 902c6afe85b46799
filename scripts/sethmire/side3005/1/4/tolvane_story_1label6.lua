local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('俺さ、君が笑うとこが見てえんだ。');","KWA();","NAM('セスマイア');","MES('いつも飯を作ってもらってばっかりだろ。だ\nから、たまには俺が、君を喜ばせたい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……そんなふうに、思ってくれてたんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん……。');","KWA();","EEN('label7');"] ]]
function story_3300500010004()
	setupResource(a)
	startScript(b)
end
story_3300500010004()
