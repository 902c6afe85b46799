local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('それに……あなたが刃物を扱う間、目を離し\nていると落ち着きません。');","KWA();","NAM('$OWNER');","NAR('ぼそりと付け足された言葉に、私は思わず耳\nを疑った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それって、心配してくれてるの……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……ううん、きっと毒見の続きだよね)');","KWA();","EEN('NULL');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
