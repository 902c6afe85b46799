local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('部屋へ戻るオルラヴィンさんの背中を、私は\n黙って見送った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(最後、なんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(泣いてばかりいたら、きっとあの人を困ら\nせる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だから、笑っていよう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの人が帰る、その日まで)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100060017()
	setupResource(a)
	startScript(b)
end
story_1100060017()
