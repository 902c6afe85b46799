local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_01e_sup.png","chara/qk_01_f8_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('たとえば、俺がどんな女を好むか、とかな。');","KWA();","NAM('$OWNER');","NAR('見上げた先で、カルヴォルンさんの前髪が、\n私の額に触れそうなほど垂れている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(か、顔が……！\u3000どうしよう、動けない)');","KWA();","EEN('label11');"] ]]
function story_3300500010004()
	setupResource(a)
	startScript(b)
end
story_3300500010004()
