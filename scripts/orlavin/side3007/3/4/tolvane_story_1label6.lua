local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('散りゆく花も美しいものだけど、君と過ごす\nこの時だけは、散らずにいてほしいな。');","KWA();","NAM('$OWNER');","NAR('花びらが一枚、ひらりと私の肩に落ちた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……そんなの、私だって同じ)');","KWA();","EEN('label7');"] ]]
function story_3300700030004()
	setupResource(a)
	startScript(b)
end
story_3300700030004()
