local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_01ga_lg_r.png","chara/qk_01_f7_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('ゼンブロート');","MES('読んだわ。読んだから、破ったの。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん、もういいんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見出しのことは、私から編集長にちゃんと謝\nりますから。');","KWA();","NAM('$OWNER');","NAR('袖を引いても、カルヴォルンさんはびくとも\nしなかった。');","KWA();","EEN('label4');"] ]]
function story_1100040024()
	setupResource(a)
	startScript(b)
end
story_1100040024()
