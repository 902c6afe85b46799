local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('その代わり、雑誌で見た甘い菓子を、帰りに\n買ってきてくれよ、$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ちゃっかりしてる……)');","KWA();","EEN('label6');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
