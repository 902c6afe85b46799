local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s019_t2.jpg","chara/qk_02c_sup.png","chara/qk_02_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('苦しくねえか？');","KWA();","NAM('$OWNER');","NAR('扉とセスマイアさんの両腕に、私はすっぽり\n囲われていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(なんて答えよう。胸の音が、聞こえちゃい\nそう)');","KWA();","IFA('1','1','1');","IFN('平気ですよ','少しだけ','ドキドキ');","IFT('label16','label20','label23');","IFS();","EEN('NULL');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
