local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('気がつくと、お守り袋を握りしめたまま、私\nは泣いていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私の暮らしを奪う勇気がない、って、あの\n人は言った)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、あの人のいない暮らしを選ぶ勇気な\nんて、私にもない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……行かなきゃ。');","KWA();","NAM('$OWNER');","NAR('私は布団をはねのけて、部屋を飛び出した。');","KWA();","EEN('label8');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
