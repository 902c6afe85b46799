local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g34_s012_t3.jpg","chara/qk_03a_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('鍵が挿さったままだ。これなら、僕が動かせ\nるよ。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんが、するりと運転席に乗り\n移った。');","KWA();","NAM('オルラヴィン');","MES('こう見えて、この時代の車の扱いは覚えたん\nだ。');","KWA();","NAM('$OWNER');","NAR('慣れた手つきで、ハンドルやミラーを確かめ\nている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オ、オルラヴィンさん……運転できるんです\nか！？');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()
