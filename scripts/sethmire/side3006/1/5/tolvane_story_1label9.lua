local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('いや……なんか、似合うなと思ってさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……今、見とれてた？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、ありがとうございます。');","KWA();","EEN('label10');"] ]]
function story_3300600010005()
	setupResource(a)
	startScript(b)
end
story_3300600010005()
