local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct87.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('黄色い卵の上で、私はケチャップの容器を構\nえた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(せっかくだから、喜んでもらえるものがい\nいな)');","KWA();","IFA('1','1','1');","IFN('ハート','猫の顔の絵','刀のイラスト');","IFT('label2','label5','label8');","IFS();","EEN('NULL');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
