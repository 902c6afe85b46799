local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s016_t1.jpg","chara/qk_02c_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……大丈夫か？\u3000何もされてねえか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい。ちょっと、声をかけられただけで\nす。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まだ、背中があったかい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(なんて言えばいいんだろう)');","KWA();","IFA('1','1','1');","IFN('大丈夫','彼氏？','ありがとう');","IFT('label11','label13','label15');","IFS();","EEN('NULL');"] ]]
function story_3300600010008()
	setupResource(a)
	startScript(b)
end
story_3300600010008()
