local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('退屈ではなかったよ。でも、一人でいろいろ\n考えてしまってね。');","KWA();","NAM('オルラヴィン');","MES('この時代で、僕にも何かできる仕事はあるの\nかなって。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('仕事、ですか？');","KWA();","EEN('label6');"] ]]
function story_1100010018()
	setupResource(a)
	startScript(b)
end
story_1100010018()
