local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g18_s012_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんは、ふと一軒の店先で足を\n止めた。');","KWA();","NAM('カルヴォルン');","MES('これは何だ。色とりどりの、硝子の玉のよう\nなものが並んでおる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('キャンディですね。ホワイトデーのお返しの\n定番なんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(定番……って、まさか参考にしてる？)');","KWA();","EEN('label6');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
