local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('彩りもきれいだね。桜に負けていないよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます、オルラヴィンさん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('卵焼きは、甘めにしてみました。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAMEの卵焼きなら、いくらでも食べられ\nるな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさん、褒め上手だなあ)');","KWA();","EEN('label10');"] ]]
function story_3300700030002()
	setupResource(a)
	startScript(b)
end
story_3300700030002()
