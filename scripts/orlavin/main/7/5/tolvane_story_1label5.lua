local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_03ea_lg_m.png","chara/qk_03_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('おかえり、$FIRSTNAMEさん。ずぶ濡れじゃない\nか。');","KWA();","NAM('$OWNER');","NAR('駆け寄ってきたオルラヴィンさんが、私の肩\nにタオルをかけてくれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま帰りました。電車が、なかなか来な\nくて……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('遅くなって、ごめんなさい。');","KWA();","EEN('label6');"] ]]
function story_1100070005()
	setupResource(a)
	startScript(b)
end
story_1100070005()
