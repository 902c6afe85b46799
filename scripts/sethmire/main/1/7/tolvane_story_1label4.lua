local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('それにしても、何百年も先か。殿や家中の連\n中は、もうとっくに……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん……。');","KWA();","NAM('セスマイア');","MES('なんて、しんみりしてても始まらないな。');","KWA();","NAM('セスマイア');","MES('来られたってことは、帰る道もどこかにある\nはずだ。そうだろ？');","KWA();","EEN('label5');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
