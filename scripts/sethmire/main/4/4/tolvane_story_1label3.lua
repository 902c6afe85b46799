local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_02ba_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(勝手に入らないでって、前にも言ったはず\nなのに……)');","KWA();","IFA('1','1','1');","IFN('ちょっと気持ち悪いです','待っててくれたんですね','気持ちだけ受け取ります');","IFT('label4','label7','label8');","IFS();","EEN('NULL');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
