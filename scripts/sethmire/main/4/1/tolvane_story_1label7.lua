local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃんも知ってのとおり、あいつは\nこの世で名を上げる気だ。俺はその手足さ。');","KWA();","NAM('セスマイア');","MES('それと、もうひとつ。俺には、俺だけの用事\nもあってな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんな、この時代で前へ進もうとしてるん\nだ。それに比べて、私は……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そうなんですね……。');","KWA();","IFA('1','1','1');","IFN('行ってらっしゃい','セスマイアさんの用事って？','少し、寂しいです');","IFT('label8','label14','label19');","IFS();","EEN('NULL');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
