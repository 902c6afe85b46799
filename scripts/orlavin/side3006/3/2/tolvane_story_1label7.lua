local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg","chara/qk_03c_sup.png","chara/qk_03_f3_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('寒くないかい？\u3000もう少し、こっちへ寄って\nおいで。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい……。');","KWA();","NAM('オルラヴィン');","MES('ほら。二人でいれば、寒さも半分だね。');","KWA();","NAM('$OWNER');","NAR('肩が触れ合うほど寄り添って、私たちは並ん\nで空を見上げた。');","KWA();","EEN('label8');"] ]]
function story_3300600030002()
	setupResource(a)
	startScript(b)
end
story_3300600030002()
