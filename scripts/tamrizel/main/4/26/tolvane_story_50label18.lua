local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e2_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('唇に、やわらかなものが触れていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私、今……タムリゼルさんと……)');","KWA();","NAM('$OWNER');","NAR('重なった唇が離れるまでの一瞬が、永遠のよ\nうに長く感じられた。');","KWA();","IFA('1','1','1');","IFN('笑ってごまかす','動けずにいる','頭を下げる');","IFT('label19','label21','label23');","IFS();","EEN('NULL');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
