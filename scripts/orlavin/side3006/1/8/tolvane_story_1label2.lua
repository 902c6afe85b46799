local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s001_t2.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('いい物語だったね。あの二人が再会するとこ\nろで、僕は泣いてしまったよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私もです。ハンカチ、持ってきてよかった。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAMEも泣いていたね。隣で、しっかり見\nていたよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見てたんですか？');","KWA();","NAM('$OWNER');","NAR('私は慌てて、潤んだ目元を押さえた。');","KWA();","EEN('label3');"] ]]
function story_3300600010008()
	setupResource(a)
	startScript(b)
end
story_3300600010008()
