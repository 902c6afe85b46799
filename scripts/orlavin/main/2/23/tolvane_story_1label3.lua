local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s120_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('それにね、建物の前で待っているあいだも、\nずっと考えていたんだ。');","KWA();","NAM('オルラヴィン');","MES('扉から出てくる君を、誰よりも先に見つけた\nいって。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんが、照れたように笑う。');","KWA();","NAM('オルラヴィン');","MES('ねえ、僕が迎えに来て、君は嬉しかった？\u3000\nそれとも迷惑だった？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(急にそんなこと聞かれても……)');","KWA();","EEN('label4');"] ]]
function story_1100020023()
	setupResource(a)
	startScript(b)
end
story_1100020023()
