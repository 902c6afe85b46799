local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('おはようございます、家主殿。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('早いですね。馬のお世話ですか？');","KWA();","NAM('タムリゼル');","MES('ええ。……それと、帳面のことで、お話が。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(揺らぎの記録のことだ……)');","KWA();","EEN('label7');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
