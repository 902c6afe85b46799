local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、ちょっと遠回りしてもいいかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","NAM('オルラヴィン');","MES('ありがとう。家の周りを、ひと回りするだけ\nだよ。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんはそう言って、つないだ手\nを、離さないようにそっと握り直した。');","KWA();","EEN('label5');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()
