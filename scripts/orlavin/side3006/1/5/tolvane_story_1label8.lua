local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_03c_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ところで、寒くないかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっと……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(寒いといえば、寒いけど……)');","KWA();","IFA('1','1','1');","IFN('大丈夫','手が冷たい','温かい');","IFT('label9','label11','label13');","IFS();","EEN('NULL');"] ]]
function story_3300600010005()
	setupResource(a)
	startScript(b)
end
story_3300600010005()
