local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('今日よりお前は俺の側仕えだ。朝は俺より早\nく起き、俺の命には即座に応じよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ちょ、ちょっと待ってください。私にだって\n仕事があるんです。');","KWA();","NAM('カルヴォルン');","MES('仕事は捨て置け。俺に仕える以上の務めが、\nこの世にあるものか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本気で言ってる……どう答えたらいいの？)');","KWA();","NAM('カルヴォルン');","MES('返事はどうした。俺は気の長いほうではない\nぞ。');","KWA();","IFA('1','1','1');","IFN('お断りします','少し考えさせて','仕事が優先です');","IFT('label5','label6','label7');","IFS();","EEN('NULL');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
