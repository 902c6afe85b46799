local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g25_s012_t1.jpg","chara/qk_01c_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、家来を置いて、どこへ行くつもり\nであった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それ、こっちの台詞なんですけど……。ど\nうして私が？)');","KWA();","IFA('1','1','1');","IFN('迷子はそっちです','ずるい','心配した');","IFT('label14','label16','label18');","IFS();","EEN('NULL');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
