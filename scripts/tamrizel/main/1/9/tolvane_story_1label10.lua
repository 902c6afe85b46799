local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ただし、戻ったらカイシャで見聞きしたこと\nを、残らず話していただきます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それって、仕事の話をですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もしかして、編集部の資料を当てにしてる\nのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……今はそれどころじゃない！)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('とにかく、会社に連絡してきます！');","KWA();","EEN('NULL');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()
